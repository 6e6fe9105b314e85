// A block library for tests that want a template without its chooser. The test has put the
// template where the add-in reads it, and every call answers that it has been written.

extern "C" int BauVava(int) { return 1; }
