// SPDX-License-Identifier: MIT
// atexit and the registration of static destructors. Linked only into
// programs that use them; their handlers then run, last registered first,
// ahead of the rest of .fini_array.

namespace {

// As many as C guarantees to atexit.
constexpr int max = 32;

struct handler {
	void (*fn)(void *);
	void *arg;
};

handler handlers[max];
int count;

void run()
{
	while (count > 0) {
		handler h = handlers[--count];
		h.fn(h.arg);
	}
}

// Last in this object's link order, so first of all to run.
[[gnu::used, gnu::section(".fini_array")]] void (*const runner)() = run;

void call(void *fn)
{
	reinterpret_cast<void (*)()>(fn)();
}

} // namespace

extern "C" {

// Only its address matters: this program is its one shared object.
extern const char __dso_handle = 0;

int __cxa_atexit(void (*fn)(void *), void *arg, void *)
{
	if (count == max)
		return -1;
	handlers[count++] = {fn, arg};
	return 0;
}

#ifdef __ARM_EABI__
// The ARM C++ ABI's name for it, with the object first.
int __aeabi_atexit(void *arg, void (*fn)(void *), void *dso)
{
	return __cxa_atexit(fn, arg, dso);
}
#endif

int atexit(void (*fn)())
{
	return __cxa_atexit(call, reinterpret_cast<void *>(fn), nullptr);
}

} // extern "C"
