#include <cstdio>

int main() {
    std::puts("Chimera Lab");
    return 0;
}
