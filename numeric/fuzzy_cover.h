#pragma once
// Basis-function shapes and the fuzzy covering that joins a partition and a
// shape into one basis function per node.

#include "kit/yasper/yasper.h"
#include "numeric/partition.h"

namespace wexal
{

// The shape of a basis function, half a function per part.
class FuzzyCover
{
  public:
    virtual ~FuzzyCover() = default;
    // The rising half over the part left of the centre.
    virtual double getLeftMembDeg(const math::Interval& part, double x) const = 0;
    // The falling half over the part right of the centre.
    virtual double getRightMembDeg(const math::Interval& part, double x) const = 0;
    // Left node a, centre b, right node c.
    virtual double getMembDeg(double a, double b, double c, double x) const;
    virtual const char* type() const = 0;
};

class FuzzyTriangCover : public FuzzyCover
{
  public:
    double getLeftMembDeg(const math::Interval& part, double x) const override;
    double getRightMembDeg(const math::Interval& part, double x) const override;
    const char* type() const override { return "triangular"; }
};

// Over n parts there are n + 1 basis functions; function k is centred on
// node k, rises over part k − 1 and falls over part k.
class FuzzyCovering
{
  public:
    FuzzyCovering(yasper::ptr<Partition> partition, yasper::ptr<FuzzyCover> cover);

    unsigned nCovers() const { return m_partition->nParts() + 1; }
    // Always clamped.
    unsigned getPartIndexContaining(double x) const { return m_partition->getPartIndexContaining(x, true); }
    // Only the part index is clamped, not x: outside the domain every basis
    // function gives 0.
    double getMembDeg(const unsigned& k, double x) const;

    const yasper::ptr<Partition>& getPartition() const { return m_partition; }
    const yasper::ptr<FuzzyCover>& getCover() const { return m_cover; }

  private:
    yasper::ptr<Partition> m_partition;
    yasper::ptr<FuzzyCover> m_cover;
};

} // namespace wexal
