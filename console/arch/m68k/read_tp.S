/* SPDX-License-Identifier: MIT */
/* __m68k_read_tp: the thread pointer in a0 (and d0), from the kernel's
   get_thread_area; every other register kept. */
	.text
	.globl	__m68k_read_tp
	.type	__m68k_read_tp, @function
__m68k_read_tp:
	move.l	#333, %d0		/* get_thread_area */
	trap	#0
	move.l	%d0, %a0
	rts
	.size	__m68k_read_tp, . - __m68k_read_tp

	.section .note.GNU-stack, "", @progbits
