// Not a design table: a caption by element number passes.
namespace alpha {

constexpr struct {
    const char* name;
    int index;
    const char* caption;
} kCaptions[] = {
    {"Label1", 9, "标题"},
};

}  // namespace alpha
