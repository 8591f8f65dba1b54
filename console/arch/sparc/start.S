/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. %sp and %fp hold addresses less
   the V9 stack bias, 2047; the kernel leaves a register window's save area,
   128 bytes, between %sp and the block. */
	.text
	.globl	_start
	.type	_start, @function
_start:
	mov	%g0, %fp		/* mark the outermost frame */
	mov	%g0, %i7		/* and give it no return address */
	add	%sp, 2047 + 128, %o0	/* the block: argc, argv, 0, envp, 0 */
	and	%o0, -16, %o1		/* the ABI wants the unbiased sp 16-aligned */
	call	__console_start
	 sub	%o1, 2047 + 176, %sp	/* in the delay slot: room for the callee's window and six arguments */
	unimp	0			/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
