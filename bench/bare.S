/* SPDX-License-Identifier: MIT */
/* The least that prompt-echo's four calls take: the prompt, one read of 80,
   the echo of what came, exit_group(0), with no start-up at all. x86_64 by
   syscall; i386 by int $0x80, or with BARE_VDSO through the vDSO's entry
   taken from the auxiliary vector (AT_SYSINFO). */
	.text
	.globl	_start
_start:
#ifdef __x86_64__
	mov	$1, %eax
	mov	$1, %edi
	lea	msg(%rip), %rsi
	mov	$29, %edx
	syscall
	xor	%eax, %eax
	xor	%edi, %edi
	lea	buf(%rip), %rsi
	mov	$80, %edx
	syscall
	mov	%rax, %rdx
	mov	$1, %eax
	mov	$1, %edi
	syscall
	mov	$231, %eax
	xor	%edi, %edi
	syscall
#else
#ifdef BARE_VDSO
	mov	(%esp), %ecx
	lea	8(%esp,%ecx,4), %edx
1:	add	$4, %edx
	cmpl	$0, -4(%edx)
	jne	1b
2:	add	$8, %edx
	cmpl	$32, -8(%edx)
	jne	2b
	mov	-4(%edx), %ebp		/* survives every call */
#define SYS call *%ebp
#else
#define SYS int $0x80
#endif
	mov	$4, %eax
	mov	$1, %ebx
	mov	$msg, %ecx
	mov	$29, %edx
	SYS
	mov	$3, %eax
	xor	%ebx, %ebx
	mov	$buf, %ecx
	mov	$80, %edx
	SYS
	mov	%eax, %edx
	mov	$4, %eax
	mov	$1, %ebx
	SYS
	mov	$252, %eax
	xor	%ebx, %ebx
	SYS
#endif

	.section .rodata
msg:	.ascii	"\320\222\320\262\320\265\320\264\320\270\321\202\320\265 \321\201\321\202\321\200\320\276\320\272\321\203: "
	.bss
buf:	.zero	80

	.section .note.GNU-stack, "", @progbits
