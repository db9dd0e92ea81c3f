void Alpha::Run() {
    m.Shared = 1;
    m.Solo = m.Shared;
    if (m.Listed.empty()) return;
}
