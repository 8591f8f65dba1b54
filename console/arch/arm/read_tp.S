/* SPDX-License-Identifier: MIT */
/* __aeabi_read_tp: the thread pointer in r0, every other register kept.
   ARMv6K and later have it in a register the kernel sets for user code to
   read; before that, in the kernel's get_tls helper at 0xffff0fe0. */
	.syntax	unified
	.arm
	.text
	.globl	__aeabi_read_tp
	.type	__aeabi_read_tp, %function
__aeabi_read_tp:
#if __ARM_ARCH >= 7 || defined(__ARM_ARCH_6K__) || defined(__ARM_ARCH_6ZK__)
	mrc	p15, 0, r0, c13, c0, 3	/* TPIDRURO */
	bx	lr
#else
	mvn	r0, #0xf000		/* 0xffff0fff */
	sub	pc, r0, #31		/* the helper returns to lr */
#endif
	.size	__aeabi_read_tp, . - __aeabi_read_tp

	.section .note.GNU-stack, "", %progbits
