# SPDX-License-Identifier: MIT
# The programs run as init on a real kernel, a row each (run.sh says how a
# row reads). The tty echoes what is typed, control characters as ^X, but
# not the end of input, ^D; a canonical read returns at most one line.
p='Введите строку: '
x80=$(printf '%080d' 0)
x100=$(printf '%0100d' 0)

row "a line" '*' app/prompt-echo '' 'hello\n' "${p}hello\nhello\n" 0
row "Cyrillic" '*' app/prompt-echo '' 'привет, мир\n' "${p}привет, мир\nпривет, мир\n" 0
row "end of input at once" '*' app/prompt-echo '' '\004' "$p" 0
row "80 bytes, then end of input" '*' app/prompt-echo '' "$x80\\004" "$p$x80$x80" 0
row "80 bytes and a line feed" '*' app/prompt-echo '' "$x80\\n" "$p$x80\\n$x80" 0
row "100 bytes" '*' app/prompt-echo '' "$x100\\n" "$p$x100\\n$x80" 0
row "a zero byte" '*' app/prompt-echo '' 'ab\000cd\n' "${p}ab^@cd\\nab" 0
row "stdin closed" '*' tests/fds '-- 0 app/prompt-echo' '' "$p" 0
row "stdin and stdout closed" '*' tests/fds '-- 01 app/prompt-echo' '' '' 0

row "routine tables" '*' tests/routines '' '' '0 0\n7 7\n10 10\n2147483648 2147483648
4294967295 4294967295\n1000000000 1000000000\nhello\n' 0
row "read, stdin closed: -EBADF" '*' tests/fds '-- 0 tests/routines 9' '' '' 0
row "read, a directory: -EISDIR" '*' tests/fds '-- 0/ tests/routines 21' '' '' 0

# The kernel gives init HOME and TERM before what the command line adds.
row "C++ program" '*' tests/cxx 'CONSOLE=1 -- 7 "two words"' '' \
	"$(sed 's|^CONSOLE=1$|HOME=/\nTERM=linux\n&|' "$here/../cxx.out")\\n" 7
row "clobbers, the kernel's own" '*' tests/clobber-kernel '' '' '' 0
# thread_local, through the thread pointer that the start-up sets, by a
# system call on several ABIs.
row "thread_local" '*' tests/tls '' '' 'tls ok\n' 0
# i386 with no vDSO to call through: its system calls by int $0x80.
row "i386, no vDSO" 'i386' app/prompt-echo '+vdso32=0' 'hello\n' "${p}hello\nhello\n" 0
# The heap against its model: the break, mappings, and pages given back.
row "heap" '*' tests/heap-model '-- 5000' '' 'model: 5000 steps\n' 0
# A throw caught three frames up, the destructors between run: the unwinder
# through the tables that _dl_find_object gives it, where the ABI has the
# toolchain's C++ run-time (the build has the program where it has).
row "exceptions" '*' tests/exceptions '-- frames' '' '~f3\n~f2\n~f1\ncaught three\n' 0
# stdio and iostream on a tty: stdout line-buffered, so the prompt shows
# before the read only because reading stdin flushes it, as glibc's does;
# std::cin flushes std::cout, which it is tied to, through stdout.
row "printf and scanf" '*' tests/hello-c '' '21\n' 'A number: 21\n21 is 0x15, and a seventh of it 3.000\n' 0 'A number: '
row "std::cout and std::getline" '*' tests/hello-cxx '' 'world\n' 'Your name: world\nHello, world: 5 bytes, 0.625 words of 8\n' 0 'Your name: '
# The clocks and sleeps, through the vDSO where a real kernel maps one (not
# qemu-user's, which has its own).
row "clocks" '*' tests/time.d/time-clock '' '' "ok   clock_gettime, every clock\nok   clock_getres, every clock\nok   clock_gettime, no such clock: EINVAL\nok   clock_getres, no such clock: EINVAL\nok   time, as CLOCK_REALTIME\nok   time, a null pointer\nok   gettimeofday\nok   clock, the process's time\nok   timespec_get, TIME_UTC alone\nok   CLOCK_MONOTONIC never goes back\nok   nanosleep, 2 ms\nok   clock_nanosleep, 2 ms\nok   clock_nanosleep, to a time\nok   clock_nanosleep, the thread's clock: EINVAL\nok   nanosleep, nanoseconds out of range: EINVAL\nok   clock_nanosleep, nanoseconds out of range: EINVAL\nok   usleep, 1000 us\nok   sleep 0\n" 0
# The maths on the real floating-point unit: the trigonometric functions'
# table, every 20th row.
row "maths" '*' tests/math.d/math-check '-- 20 trig' '' '480 passed, 0 failed\n' 0
