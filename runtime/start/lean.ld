/* SPDX-License-Identifier: MIT */
/* Linked with the lean start-up (lean.cpp), which runs nothing before main
   or after it and sets up no thread pointer: a program that has anything to
   run, thread_local data or a stack canary needs console::program. */
ASSERT(__preinit_array_start == __preinit_array_end
       && __init_array_start == __init_array_end
       && __fini_array_start == __fini_array_end,
       "console::program-lean: this program has constructors, destructors or arrays; link console::program")
ASSERT(!DEFINED(__console_atexit),
       "console::program-lean: this program registers atexit handlers; link console::program")
ASSERT(!DEFINED(__console_files),
       "console::program-lean: this program uses streams, which exit writes out; link console::program")
ASSERT(SIZEOF(.tdata) + SIZEOF(.tbss) == 0,
       "console::program-lean: this program has thread_local data; link console::program")
ASSERT(!DEFINED(__stack_chk_fail),
       "console::program-lean: this program is built with the stack protector; link console::program")
