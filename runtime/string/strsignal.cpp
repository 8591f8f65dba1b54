// SPDX-License-Identifier: MIT
// A signal's description in glibc's words, by the kernel's numbers for the
// ABI (<asm/signal.h>; the generic ones where there are no kernel headers);
// "Real-time signal N" from glibc's SIGRTMIN (34: it keeps 32 and 33) to
// its SIGRTMAX, "Unknown signal N" for the rest.
#include "text.hpp"

#if __has_include(<asm/signal.h>)
#include <asm/signal.h>
#else
// These stand in for the kernel's header. SIGSTKFLT is among them, so its row below is kept;
// SIGEMT is not, so that row drops out.
#define SIGHUP 1
#define SIGINT 2
#define SIGQUIT 3
#define SIGILL 4
#define SIGTRAP 5
#define SIGABRT 6
#define SIGBUS 7
#define SIGFPE 8
#define SIGKILL 9
#define SIGUSR1 10
#define SIGSEGV 11
#define SIGUSR2 12
#define SIGPIPE 13
#define SIGALRM 14
#define SIGTERM 15
#define SIGSTKFLT 16
#define SIGCHLD 17
#define SIGCONT 18
#define SIGSTOP 19
#define SIGTSTP 20
#define SIGTTIN 21
#define SIGTTOU 22
#define SIGURG 23
#define SIGXCPU 24
#define SIGXFSZ 25
#define SIGVTALRM 26
#define SIGPROF 27
#define SIGWINCH 28
#define SIGIO 29
#define SIGPWR 30
#define SIGSYS 31
#endif

namespace {

struct name {
	int sig;
	const char *text;
};

// Searched by sig, so the order of the rows is free. The rows under #ifdef are for signals that
// only some ABIs have.
const name names[] = {
	{SIGHUP, "Hangup"},
	{SIGINT, "Interrupt"},
	{SIGQUIT, "Quit"},
	{SIGILL, "Illegal instruction"},
	{SIGTRAP, "Trace/breakpoint trap"},
	{SIGABRT, "Aborted"},
	{SIGFPE, "Floating point exception"},
	{SIGKILL, "Killed"},
	{SIGBUS, "Bus error"},
	{SIGSYS, "Bad system call"},
	{SIGSEGV, "Segmentation fault"},
	{SIGPIPE, "Broken pipe"},
	{SIGALRM, "Alarm clock"},
	{SIGTERM, "Terminated"},
	{SIGURG, "Urgent I/O condition"},
	{SIGSTOP, "Stopped (signal)"},
	{SIGTSTP, "Stopped"},
	{SIGCONT, "Continued"},
	{SIGCHLD, "Child exited"},
	{SIGTTIN, "Stopped (tty input)"},
	{SIGTTOU, "Stopped (tty output)"},
	{SIGIO, "I/O possible"},
	{SIGXCPU, "CPU time limit exceeded"},
	{SIGXFSZ, "File size limit exceeded"},
	{SIGVTALRM, "Virtual timer expired"},
	{SIGPROF, "Profiling timer expired"},
	{SIGUSR1, "User defined signal 1"},
	{SIGUSR2, "User defined signal 2"},
	{SIGWINCH, "Window changed"},
#ifdef SIGSTKFLT
	{SIGSTKFLT, "Stack fault"},
#endif
#ifdef SIGEMT
	{SIGEMT, "EMT trap"},
#endif
	{SIGPWR, "Power failure"},
};

#ifdef __mips__
// Linux has 128 signals on MIPS and 64 elsewhere, and the last is the highest real-time one.
constexpr int rtmax = 127;
#else
constexpr int rtmax = 64;
#endif

// One buffer for all calls: the next signal without a row overwrites it. The longer prefix sets
// the size: 17 characters, 11 for the longest int and a null make 29.
char text[sizeof "Real-time signal -2147483648"];

} // namespace

// The result is static storage, a row's text or the buffer above, so the caller must neither
// change nor free it.
extern "C" char *strsignal(int sig)
{
	for (const name &n : names)
		if (n.sig == sig)
			return const_cast<char *>(n.text);
	// Counted from 34, so 36 gives "Real-time signal 2"; 0, 32, 33 and negative values come out as
	// "Unknown signal N".
	if (sig >= 34 && sig <= rtmax)
		__console_decimal(text, "Real-time signal ", sig - 34);
	else
		__console_decimal(text, "Unknown signal ", sig);
	return text;
}
