// The cost of starting any program on this machine: an empty C++ main (which
// needs no more than the C library), the baseline of the process benchmarks.
int main() {}
