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
	mov	%esp, %eax		/* the block: argc, argv, 0, envp, 0, auxv */
	/* The way into the kernel, before any system call: the vDSO's entry
	   where the auxiliary vector names one (AT_SYSINFO), else int $0x80. */
	mov	(%eax), %ecx
	lea	8(%eax,%ecx,4), %edx	/* envp */
1:	add	$4, %edx
	cmpl	$0, -4(%edx)
	jne	1b			/* past envp's null: the auxiliary vector */
	mov	$int80, %ecx
2:	cmpl	$32, (%edx)		/* AT_SYSINFO */
	jne	3f
	mov	4(%edx), %ecx
3:	add	$8, %edx
	cmpl	$0, -8(%edx)		/* AT_NULL ends it */
	jne	2b
	mov	%ecx, __console_vsys
	and	$-16, %esp
	sub	$12, %esp		/* 16-aligned again once the argument is pushed */
	push	%eax
	call	__console_start
#endif
	hlt				/* fault if it ever returns */
	.size	_start, . - _start

#ifdef __i386__
int80:
	int	$0x80
	ret

	.bss
	.globl	__console_vsys
	.hidden	__console_vsys
	.balign	4
__console_vsys:
	.zero	4
	.size	__console_vsys, 4
	.type	__console_vsys, @object
#endif

	.section .note.GNU-stack, "", @progbits
