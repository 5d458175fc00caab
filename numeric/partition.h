#pragma once
// Partitions of a closed domain into consecutive closed parts. A point on an
// inner node belongs to the part on its left, the lower end to part 0.

#include <vector>

#include "numeric/interval.h"

namespace wexal
{

class Partition
{
  public:
    virtual ~Partition() = default;
    virtual unsigned nParts() const = 0;
    virtual math::Interval getPart(unsigned index) const = 0;
    // Without clamp, a point outside the domain throws std::domain_error
    // "Value out of domain."; with it, such a point goes to the first or last
    // part. A NaN lies in no part and throws either way.
    virtual unsigned getPartIndexContaining(double x, bool clamp) const = 0;
    virtual math::Interval getPartContaining(double x, bool clamp) const;
    virtual math::Interval getDomain() const = 0;
};

class EquidistantPartition : public Partition
{
  public:
    EquidistantPartition(const math::Interval& domain, unsigned n);

    unsigned nParts() const override { return m_n; }
    math::Interval getPart(unsigned index) const override;
    unsigned getPartIndexContaining(double x, bool clamp) const override;
    math::Interval getDomain() const override { return m_domain; }
    virtual double partWidth() const { return m_width; }

  private:
    math::Interval m_domain;
    unsigned m_n;
    double m_width;
};

class GeneralPartition : public Partition
{
  public:
    // The nodes are sorted ascending.
    explicit GeneralPartition(std::vector<double> nodes);

    unsigned nParts() const override;
    math::Interval getPart(unsigned index) const override;
    unsigned getPartIndexContaining(double x, bool clamp) const override;
    // [NaN, NaN] without nodes.
    math::Interval getDomain() const override;

  private:
    std::vector<double> m_nodes;
};

} // namespace wexal
