// A data race on purpose, for the thread build's check of itself (race_probe_test.sh): the
// thread beside main and main itself both write one counter, with nothing between them.
#include <cstdio>
#include <thread>

namespace {

int counter = 0;

[[gnu::noinline]] void CountWithoutALock() { ++counter; }

}  // namespace

int main() {
    std::thread beside(CountWithoutALock);
    CountWithoutALock();
    beside.join();
    std::printf("counted %d\n", counter);
    return 0;
}
