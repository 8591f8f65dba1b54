// SPDX-License-Identifier: MIT
// floor, as the pattern of a group: its rows, each through the judge.
#include "judge.hpp"

extern "C" double floor(double);

namespace {

struct row {
	double x;
	judge::want w;
};

const row rows[] = {
#include "floor.inc"
};

void run()
{
	for (unsigned i = 0; i < sizeof rows / sizeof *rows; i += judge::every) {
		judge::err() = 0;
		judge::result("floor", floor(rows[i].x), rows[i].w, rows[i].x);
	}
}

judge::group g("floor", run);

}
