// SPDX-License-Identifier: MIT
// What random() and its kin share: glibc's additive generator, its state
// an array of 32-bit words whose first word says its type and position.
#pragma once

extern "C" {
// The generator: its words (after the marker word), degree and separation,
// and the front and rear positions.
struct __console_random_state {
	int *words;
	int type, degree, sep;
	int front, rear;
};
extern __console_random_state __console_prng;

// random()'s next value, 0 to 2^31 - 1.
long __console_random_next();
// Seeds the generator as srandom does.
void __console_random_seed(unsigned seed);
// Writes the generator's type and rear position into its marker word.
void __console_random_mark();
int *__errno_location();
}
