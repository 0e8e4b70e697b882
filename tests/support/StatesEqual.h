#pragma once
// Whether two states of the model are equal, and else which members differ: a failed comparison of two
// whole states names the first members that differ with both values ("Crop.CGC: 0.128281 vs 0.15"),
// where `a == b` says only "false". Every member is walked, by the lists of support/StateMembers.h; the
// modules' shares of a snapshot are named by their type.
//
//     EXPECT_TRUE(test::StatesEqual(SharedStateSnapshot(), before)) << "Cancel changes nothing";
#include "core/Global.h"

#include <gtest/gtest.h>

namespace test {

::testing::AssertionResult StatesEqual(const SharedStateSnapshot& a, const SharedStateSnapshot& b);
// The model state, a record it holds (rep_Crop, rep_sim, ...) or an array of them (SoilCompartments).
template <class T>::testing::AssertionResult StatesEqual(const T& a, const T& b);

} // namespace test
