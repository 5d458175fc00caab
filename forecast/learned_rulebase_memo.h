#pragma once
// The rule bases learned last, by their learning matrix. Learning is a pure
// function of the matrix, and the variant list learns the same matrix more
// than once: a combination's value (difference) predictor and the first
// horizon of its independent value (difference) predictors have the same
// inputs and output. The second learner shares the first one's rule base, as
// copies of a linguistic predictor do, instead of learning it again.

#include <cstddef>

#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"

class CRuleBase;

namespace wexal
{

// The rule base create_rulebase learns from rows, shared with an earlier
// call on the same thread on a matrix of the same shape and the same bits
// when that matrix is among the last remembered_rulebases ones learned there.
// A failed learning is not remembered.
yasper::ptr<CRuleBase> learned_rulebase(const doubleMatrix& rows);

// The repeats lie a few learnings apart: a combination learns at most
// 2 + 2 * horizons rule bases.
constexpr std::size_t remembered_rulebases = 16;

// Forgets every rule base remembered on this thread.
void forget_learned_rulebases();

// How many rule bases learned_rulebase has learned on this thread (not
// shared from the memo), so that a test sees what a road learns.
std::size_t rulebases_learned_here();

} // namespace wexal
