/*
 * Computes the direct F-transform of scattered points into one component per cell of a grid whose
 * axes are the coverings' parts, and evaluates the inverse at a point. Each point walks the cells
 * whose basis functions can reach it, adding value times weight and weight to each, and
 * endComputation turns those sums into means. The walk state m_point, m_walk and m_walkEnd is
 * shared by compute, cellWeight and inverseTransform.
 */
#include "numeric/ftransform.h"

#include <stdexcept>

namespace wexal
{

FTransform::FTransform(const std::vector<yasper::ptr<FuzzyCovering>>& coverings)
    : m_dims(static_cast<unsigned>(coverings.size())), m_defaultValue(0.0), m_coverings(coverings),
      m_walkEnd(true), m_walk(m_dims, 0)
{
    std::vector<unsigned> extents;
    for (const auto& c : m_coverings)
        extents.push_back(c->nCovers());
    m_components.resize(extents);
}

void FTransform::beginComputation() { m_components.fill(ArrayElement{0, 0, m_defaultValue, false}); }

void FTransform::checkPoint(std::size_t entries) const
{
    if (entries != m_dims + 1)
        throw std::range_error("Bad data dimension.");
}

void FTransform::computeData(const std::vector<double>& point)
{
    checkPoint(point.size());
    m_point = point;
    compute();
}

void FTransform::computeVectorData(const doubleVector& point)
{
    checkPoint(point.size());
    m_point.resize(point.size());
    for (std::size_t i = 0; i < point.size(); ++i)
        m_point[i] = point[i];
    compute();
}

void FTransform::computeTableData(const doubleMatrix& table)
{
    // The width is checked before beginComputation, so a table of the wrong width throws with the
    // components untouched.
    checkPoint(table.cols());
    beginComputation();
    for (std::size_t r = 0; r < table.rows(); ++r)
        computeVectorData(table.row(r));
    endComputation();
}

void FTransform::endComputation()
{
    // Cells that no point reached keep the default value and the false mark set by
    // beginComputation.
    for (unsigned long long i = 0; i < m_components.size(); ++i) {
        ArrayElement& e = m_components.element(i);
        // A NaN weight counts as a weight.
        if (e.weight != 0) {
            e.value = e.sum / e.weight;
            e.defined = true;
        }
    }
}

double FTransform::inverseTransform(const std::vector<double>& x)
{
    if (x.size() != m_dims)
        throw std::range_error("Bad data dimension.");
    m_point = x;
    double result = 0.0;
    for (initIterator(); !m_walkEnd; nextIterator()) {
        const ArrayElement& e = m_components.getValue(m_walk);
        result += cellWeight() * (e.defined ? e.value : m_defaultValue);
    }
    return result;
}

void FTransform::compute()
{
    // The last entry of m_point is the data value; cellWeight reads only the first m_dims entries.
    const double v = m_point.back();
    // Every first index is found before anything is added, so a coordinate
    // that no covering accepts leaves the components as they were.
    for (initIterator(); !m_walkEnd; nextIterator()) {
        const double w = cellWeight();
        ArrayElement& e = m_components.getValue(m_walk);
        e.sum += v * w;
        e.weight += w;
    }
}

double FTransform::cellWeight() const
{
    double w = 1.0;
    for (unsigned d = 0; d < m_dims; ++d)
        w *= m_coverings[d]->getMembDeg(m_walk[d], m_point[d]);
    return w;
}

void FTransform::initIterator()
{
    // Without a covering there is no cell to visit.
    m_walkEnd = m_dims == 0;
    for (unsigned d = 0; d < m_dims; ++d)
        firstIteratorD(d);
}

void FTransform::firstIteratorD(unsigned d)
{
    m_walk[d] = m_coverings[d]->getPartIndexContaining(m_point[d]);
}

// Each dimension visits its first part index and the next one, if there is one, so a point touches
// at most 2^dims cells, dimension 0 changing fastest: with first indices (2, 5) and 10 covers
// each, the walk is (2,5), (3,5), (2,6), (3,6).
bool FTransform::nextIteratorD(unsigned d)
{
    const unsigned first = m_coverings[d]->getPartIndexContaining(m_point[d]);
    ++m_walk[d];
    if (m_walk[d] < m_coverings[d]->nCovers() && m_walk[d] <= first + 1)
        return false;
    m_walk[d] = first;
    return true;
}

void FTransform::nextIterator()
{
    unsigned d = 0;
    while (d < m_dims && nextIteratorD(d))
        ++d;
    if (d == m_dims)
        m_walkEnd = true;
}

} // namespace wexal
