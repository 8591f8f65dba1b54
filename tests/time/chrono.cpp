// SPDX-License-Identifier: MIT
// std::chrono's clocks and std::this_thread::sleep_for on the runtime's
// clocks: a line per check, the status counts the failures.
#include <chrono>
#include <ctime>
#include <thread>

#include "../line.hpp"

namespace {

using line::check;

} // namespace

int main()
{
	using namespace std::chrono;
	auto wall = system_clock::now();
	std::time_t t = system_clock::to_time_t(wall);
	check("system_clock, as time()", t > 1600000000 && t - std::time(nullptr) <= 1);
	auto a = steady_clock::now();
	std::this_thread::sleep_for(milliseconds(3));
	auto b = steady_clock::now();
	check("sleep_for 3 ms, by steady_clock", b - a >= milliseconds(3));
	auto h = high_resolution_clock::now();
	check("high_resolution_clock", h.time_since_epoch().count() > 0);
	line::flush();
	return line::failures;
}
