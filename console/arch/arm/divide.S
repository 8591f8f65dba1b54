/* SPDX-License-Identifier: MIT */
/* The ARM run-time ABI's division helpers, for the ABIs whose toolchain has
   no libgcc: ARMv7-A has no divide instruction in ARM state. The pairs come
   back in registers, which C++ cannot say, and a 64-bit value in a pair
   is ordered as memory is (on big-endian the high word in the lower
   register), so the 64-bit remainder is read back from memory with ldrd
   rather than moved by hand. A zero divisor goes to __aeabi_idiv0 or
   __aeabi_ldiv0, as the ABI asks. */
#ifndef CONSOLE_LIBGCC		/* libgcc has them where there is one */
	.syntax	unified
	.arm

#ifdef __ARMEB__
#define xh r0
#define xl r1
#define yh r2
#define yl r3
#else
#define xh r1
#define xl r0
#define yh r3
#define yl r2
#endif

/* Quotient in r0, remainder in r1: a bit a step, shift and subtract. */
	.section .text.__aeabi_uidivmod, "ax", %progbits
	.globl	__aeabi_uidivmod
	.globl	__aeabi_uidiv
	.type	__aeabi_uidivmod, %function
	.type	__aeabi_uidiv, %function
__aeabi_uidivmod:
__aeabi_uidiv:
	cmp	r1, #0
	beq	__aeabi_idiv0
	mov	r2, r0			/* the dividend, shifted out at the top */
	mov	r0, #0			/* the quotient, shifted in at the bottom */
	mov	r3, #0			/* the remainder so far */
	mov	ip, #32
1:	adds	r2, r2, r2
	adcs	r3, r3, r3		/* a carry out: 2^32 and more, above any divisor */
	cmpcc	r3, r1
	subcs	r3, r3, r1
	adc	r0, r0, r0
	subs	ip, ip, #1
	bne	1b
	mov	r1, r3
	bx	lr
	.size	__aeabi_uidivmod, . - __aeabi_uidivmod
	.size	__aeabi_uidiv, . - __aeabi_uidiv

/* Truncating: the quotient negative when the signs differ, the remainder
   with the dividend's sign. A sign mask m negates by (v ^ m) - m. */
	.section .text.__aeabi_idivmod, "ax", %progbits
	.globl	__aeabi_idivmod
	.globl	__aeabi_idiv
	.type	__aeabi_idivmod, %function
	.type	__aeabi_idiv, %function
__aeabi_idivmod:
__aeabi_idiv:
	cmp	r1, #0
	beq	__aeabi_idiv0
	push	{r4, r5, r6, lr}	/* r6 only keeps sp 8-aligned */
	asr	r4, r0, #31		/* the remainder's sign */
	asr	r5, r1, #31
	eor	r0, r0, r4
	sub	r0, r0, r4
	eor	r1, r1, r5
	sub	r1, r1, r5
	eor	r5, r5, r4		/* the quotient's sign */
	bl	__aeabi_uidivmod
	eor	r0, r0, r5
	sub	r0, r0, r5
	eor	r1, r1, r4
	sub	r1, r1, r4
	pop	{r4, r5, r6, pc}
	.size	__aeabi_idivmod, . - __aeabi_idivmod
	.size	__aeabi_idiv, . - __aeabi_idiv

/* Quotient in r0:r1, remainder in r2:r3, by the portable __udivmoddi4,
   whose fifth argument, where the remainder goes, is passed on the stack. */
	.section .text.__aeabi_uldivmod, "ax", %progbits
	.globl	__aeabi_uldivmod
	.type	__aeabi_uldivmod, %function
__aeabi_uldivmod:
	orrs	ip, r2, r3
	beq	__aeabi_ldiv0
	push	{r4, lr}		/* r4 only keeps sp 8-aligned */
	sub	sp, sp, #16		/* [sp]: the argument, [sp, #8]: the remainder */
	add	ip, sp, #8
	str	ip, [sp]
	bl	__udivmoddi4
	ldrd	r2, r3, [sp, #8]
	add	sp, sp, #16
	pop	{r4, pc}
	.size	__aeabi_uldivmod, . - __aeabi_uldivmod

	.section .text.__aeabi_ldivmod, "ax", %progbits
	.globl	__aeabi_ldivmod
	.type	__aeabi_ldivmod, %function
__aeabi_ldivmod:
	orrs	ip, r2, r3
	beq	__aeabi_ldiv0
	push	{r4, r5, r6, lr}	/* r6 only keeps sp 8-aligned */
	asr	r4, xh, #31		/* the remainder's sign */
	asr	r5, yh, #31
	eor	xl, xl, r4
	eor	xh, xh, r4
	subs	xl, xl, r4
	sbc	xh, xh, r4
	eor	yl, yl, r5
	eor	yh, yh, r5
	subs	yl, yl, r5
	sbc	yh, yh, r5
	eor	r5, r5, r4		/* the quotient's sign */
	sub	sp, sp, #16
	add	ip, sp, #8
	str	ip, [sp]
	bl	__udivmoddi4
	ldrd	r2, r3, [sp, #8]
	add	sp, sp, #16
	eor	xl, xl, r5
	eor	xh, xh, r5
	subs	xl, xl, r5
	sbc	xh, xh, r5
	eor	yl, yl, r4
	eor	yh, yh, r4
	subs	yl, yl, r4
	sbc	yh, yh, r4
	pop	{r4, r5, r6, pc}
	.size	__aeabi_ldivmod, . - __aeabi_ldivmod

#endif

	.section .note.GNU-stack, "", %progbits
