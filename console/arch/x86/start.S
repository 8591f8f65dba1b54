/* SPDX-License-Identifier: MIT */
/* Process entry: hands the kernel's argc, argv and envp block to the
   portable start-up, which never returns. */
	.text
	.globl	_start
	.type	_start, @function
_start:
#ifdef __x86_64__
	xor	%ebp, %ebp		/* mark the outermost frame */
	mov	%rsp, %rdi		/* the block: argc, argv, 0, envp, 0 */
	and	$-16, %rsp		/* the ABI wants rsp 16-aligned at the call */
	call	__console_start
#else
	xor	%ebp, %ebp		/* mark the outermost frame */
	mov	%esp, %eax		/* the block: argc, argv, 0, envp, 0 */
	and	$-16, %esp
	sub	$12, %esp		/* 16-aligned again once the argument is pushed */
	push	%eax
	call	__console_start
#endif
	hlt				/* fault if it ever returns */
	.size	_start, . - _start

	.section .note.GNU-stack, "", @progbits
