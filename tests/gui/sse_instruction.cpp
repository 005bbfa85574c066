// Shows which processor a test's programs run on: executes one SSE
// instruction, the first kind that a Pentium II lacks, and prints "ran", or
// "illegal instruction" when the processor refuses it; then what the system
// tells its programs: "the system reports SSE" or "the system reports no
// SSE" (the answer that runtime libraries choose their code by).
#include <windows.h>

#include <cstdio>

namespace {

void reportTheSystemsAnswer() {
  std::puts(IsProcessorFeaturePresent(PF_XMMI_INSTRUCTIONS_AVAILABLE)
                ? "the system reports SSE"
                : "the system reports no SSE");
  std::fflush(stdout);
}

LONG WINAPI onRefusedInstruction(EXCEPTION_POINTERS* exception) {
  if (exception->ExceptionRecord->ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  std::puts("illegal instruction");
  reportTheSystemsAnswer();
  ExitProcess(0);
}

// Compiled for SSE on its own, as the rest of the program is not. Its one
// instruction works on registers alone; the stack is realigned on entry
// all the same, as for every function built for SIMD here.
__attribute__((target("sse"), force_align_arg_pointer, noinline)) void runOneSseInstruction() {
  asm volatile("xorps %%xmm0, %%xmm0" ::: "xmm0");
}

}  // namespace

int main() {
  SetUnhandledExceptionFilter(onRefusedInstruction);
  runOneSseInstruction();
  std::puts("ran");
  reportTheSystemsAnswer();
  return 0;
}
