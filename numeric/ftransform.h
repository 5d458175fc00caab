#pragma once
// The direct F-transform of scattered data over a product of fuzzy coverings,
// one covering per input dimension. Each component is the weighted mean of
// the data values, each weighted by the product of its point's memberships.
//
// A computation is beginComputation(), any number of computeData or
// computeVectorData calls, endComputation(); the components are then read
// in flat order.

#include <vector>

#include "kit/vector/doublevector.h"
#include "kit/yasper/yasper.h"
#include "numeric/fuzzy_cover.h"
#include "numeric/multi_array.h"

namespace wexal
{

class FTransform
{
  public:
    struct ArrayElement {
        double sum;
        double weight;
        double value;
        bool defined;
    };

    explicit FTransform(const std::vector<yasper::ptr<FuzzyCovering>>& coverings);

    void beginComputation();
    // Coordinates, then the value: dimension count + 1 entries, else
    // std::range_error "Bad data dimension." with the components untouched.
    void computeData(const std::vector<double>& point);
    void computeVectorData(const doubleVector& point);
    // A whole computation, one point per row.
    void computeTableData(const doubleMatrix& table);
    void endComputation();

    // Σ w·value over the cells that touch x, w the product of x's memberships;
    // not divided by the sum of the w.
    double inverseTransform(const std::vector<double>& x);

    unsigned dimension() const { return m_dims; }
    const MultiArray<ArrayElement>& components() const { return m_components; }

  private:
    void compute();
    void initIterator();
    void nextIterator();
    void firstIteratorD(unsigned d);
    // Returns whether the step carries into the next dimension.
    bool nextIteratorD(unsigned d);
    double cellWeight() const;
    void checkPoint(std::size_t entries) const;

    unsigned m_dims;
    double m_defaultValue;
    std::vector<yasper::ptr<FuzzyCovering>> m_coverings;
    MultiArray<ArrayElement> m_components;
    bool m_walkEnd;
    std::vector<double> m_point;
    std::vector<unsigned> m_walk;
};

} // namespace wexal
