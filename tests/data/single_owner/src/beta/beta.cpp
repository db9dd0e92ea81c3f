// Only the first use below is code: m.Solo in a comment and in a string do not count.
void Beta::Run(MainForm* p) {
    p->Shared = 2;
    Say("m.Solo");
    /* m.Listed */
}
