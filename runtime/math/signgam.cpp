// SPDX-License-Identifier: MIT
// The sign of Gamma at the argument that lgamma, lgammaf or gamma last took.
extern "C" {
int signgam;
}
