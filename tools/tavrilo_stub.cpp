// Stand-in for the program until the Qt front end exists: it tells the truth and fails.
#include <cstdio>

int main(int argc, char** argv) {
    std::fprintf(stderr, "tavrilo: the window front end is not built yet; nothing to show.\n");
    return 1;
}
