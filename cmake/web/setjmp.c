// Clang 19 turns setjmp, which FreeType uses, into these two calls. Debian's Emscripten predates them.
#include <stdint.h>

struct JumpTarget {
    void* invocation;
    uint32_t label;
};

void __wasm_setjmp(struct JumpTarget* target, uint32_t label, void* invocation) {
    target->invocation = invocation;
    target->label = label;
}

uint32_t __wasm_setjmp_test(const struct JumpTarget* target, void* invocation) {
    return target->invocation == invocation ? target->label : 0;
}
