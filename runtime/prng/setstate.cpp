// SPDX-License-Identifier: MIT
// The generator on the state that initstate made, its marker word read for
// its type and position; the state it leaves marked for a return to it.
#include "random.hpp"

extern "C" void __console_random_ready();

extern "C" char *setstate(char *state)
{
	static const int degrees[5] = {0, 7, 15, 31, 63}, seps[5] = {0, 3, 1, 3, 1};
	int *w = reinterpret_cast<int *>(state) + 1;
	int mark = w[-1], type = mark % 5, rear = mark / 5;
	if (mark < 0 || (type && rear >= degrees[type])) {
		*__errno_location() = 22;
		return nullptr;
	}
	__console_random_state &g = __console_prng;
	__console_random_ready();
	__console_random_mark();
	char *old = reinterpret_cast<char *>(g.words - 1);
	g.words = w;
	g.type = type;
	g.degree = degrees[type];
	g.sep = seps[type];
	if (type) {
		g.rear = rear;
		g.front = (rear + g.sep) % g.degree;
	}
	return old;
}
