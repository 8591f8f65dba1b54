/* SPDX-License-Identifier: MIT */
/* Alpha has no divide instruction: gcc calls these helpers, which a C
   library would provide, in a convention of their own. Dividend in $24,
   divisor in $25, result in $27, return address in $23; every register but
   those two and at is the caller's still. 32-bit operands and results are
   sign-extended, as the ABI keeps them. Shift and subtract, a bit a step;
   division by zero is undefined, as it is for the operator. */
	.text
	.set	noat

/* Each entry puts what it asks for in at: bit 0 the remainder, not the
   quotient; bit 1 signed operands; bit 2 32-bit ones. No gp, no pv, so
   the linker may turn calls into plain branches. */
#define CONSOLE_DIVIDE(name, mode)		\
	.globl	name;				\
	.type	name, @function;		\
	.ent	name;				\
name:						\
	.frame	$30, 0, $23;			\
	.prologue 0;				\
	lda	$28, mode($31);			\
	br	divide;				\
	.end	name

CONSOLE_DIVIDE(__divqu, 0)
CONSOLE_DIVIDE(__remqu, 1)
CONSOLE_DIVIDE(__divq, 2)
CONSOLE_DIVIDE(__remq, 3)
CONSOLE_DIVIDE(__divlu, 4)
CONSOLE_DIVIDE(__remlu, 5)
CONSOLE_DIVIDE(__divl, 6)
CONSOLE_DIVIDE(__reml, 7)

divide:
	lda	$30, -48($30)
	stq	$0, 0($30)
	stq	$1, 8($30)
	stq	$2, 16($30)
	stq	$3, 24($30)
	stq	$4, 32($30)
	stq	$5, 40($30)
	mov	$24, $0			/* the dividend, then the quotient */
	mov	$25, $1			/* the divisor */
	and	$28, 6, $2
	cmpeq	$2, 4, $2
	beq	$2, 1f
	zapnot	$0, 15, $0		/* 32-bit unsigned: zero-extended */
	zapnot	$1, 15, $1
1:	xor	$0, $1, $4		/* the quotient's sign, in bit 63 */
	cmovlbs	$28, $0, $4		/* the remainder's is the dividend's */
	and	$28, 2, $2
	cmoveq	$2, $31, $4		/* unsigned: none */
	beq	$2, 2f
	subq	$31, $0, $3
	cmovlt	$0, $3, $0		/* signed: divide the magnitudes */
	subq	$31, $1, $3
	cmovlt	$1, $3, $1
2:	lda	$3, 64($31)		/* bits to go */
	mov	$31, $2			/* the remainder so far */
3:	srl	$2, 63, $5		/* the bit the shift drops off r */
	srl	$0, 63, $27		/* the dividend's next bit */
	addq	$2, $2, $2
	bis	$2, $27, $2
	addq	$0, $0, $0		/* which frees a bit for the quotient */
	cmpule	$1, $2, $27
	bis	$27, $5, $27		/* d fits in r, or r overflowed */
	subq	$2, $1, $5
	cmovne	$27, $5, $2
	bis	$0, $27, $0
	subq	$3, 1, $3
	bne	$3, 3b
	cmovlbs	$28, $2, $0		/* the remainder, if that was asked */
	subq	$31, $0, $5
	cmovlt	$4, $5, $0
	and	$28, 4, $5
	addl	$0, 0, $27		/* 32-bit results sign-extended */
	cmoveq	$5, $0, $27
	ldq	$0, 0($30)
	ldq	$1, 8($30)
	ldq	$2, 16($30)
	ldq	$3, 24($30)
	ldq	$4, 32($30)
	ldq	$5, 40($30)
	lda	$30, 48($30)
	ret	$31, ($23), 1
	.size	divide, . - divide

	.section .note.GNU-stack, "", @progbits
