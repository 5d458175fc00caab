#pragma once
// The series F-transform whose first node lies half a sample before the first
// value, as the inverse-F-transform trend computes its components.

#include "numeric/ftransform_vector.h"

namespace wexal
{

class FTransformSerie : public FTransformVector
{
  public:
    explicit FTransformSerie(unsigned w);
};

} // namespace wexal
