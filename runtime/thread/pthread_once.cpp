// SPDX-License-Identifier: MIT
// Runs fn once for the control c (pthread_once_t, an int from 0): there is
// one thread, so nobody waits. c is marked while fn runs, so that a call
// from within it returns, and unmarked if fn throws, so that the next call
// runs it again, as std::call_once wants; where exceptions can pass, this
// member is built with unwind tables for them.
namespace {
struct mark {
	int *c;
	bool done = false;
	~mark()
	{
		*c = done ? 2 : 0;
	}
};
} // namespace

extern "C" int pthread_once(int *c, void (*fn)())
{
	if (!*c) {
		mark m{c};
		*c = 1;
		fn();
		m.done = true;
	}
	return 0;
}
