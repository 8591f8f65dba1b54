/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. The ABI asks only for an even
   sp, and the kernel leaves it 16-aligned. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	suba.l	%fp, %fp		/* mark the outermost frame */
	pea	(%sp)			/* the block: argc, argv, 0, envp, 0 */
	jsr	__console_start
	illegal				/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
