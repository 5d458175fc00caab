/*
 * Implements the earlier F-transform. A TPartition splits an interval into equal parts, a
 * TFuzzyCover gives one basis-function shape, and a TFuzzyCovering shifts that shape onto each
 * node of its partition. TFTransform keeps four TNDimArray grids sized by the node counts (sums,
 * weights, values and defined marks). computeData adds each point to the cells its walk reaches,
 * endComputation turns the sums into means, and inverseTransform and saveToFile read the results.
 */
#include "numeric/ftransform_old.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <stdexcept>

TPartition::TPartition(const double& low, const double& high, const int& n) : m_low(low), m_high(high), m_n(n)
{
}

double TPartition::bound(const double& x) const
{
    if (x < m_low)
        return m_low;
    if (x > m_high)
        return m_high;
    return x;
}

// Scales the clamped x to [0, n] and floors it, so an inner node starts the part on its right: low
// 0, high 10 and n 5 give part 2 for x = 4 and for x = 5.9, and 5 for x = 10 or above.
int TPartition::getPart(double x) const
{
    if (std::isnan(x))
        throw std::domain_error("Value out of domain.");
    return static_cast<int>(std::floor(m_n * (bound(x) - m_low) / (m_high - m_low)));
}

// Adds 0.5 before flooring: with the same range, x = 4.9 gives 2 and x = 5 gives 3.
int TPartition::getNode(double x) const
{
    if (std::isnan(x))
        throw std::domain_error("Value out of domain.");
    return static_cast<int>(std::floor(m_n * (bound(x) - m_low) / (m_high - m_low) + 0.5));
}

TFuzzyCover::TFuzzyCover(double low, double high) : m_low(low), m_high(high), m_center((low + high) / 2) {}

TFuzzyCover* TFuzzyCover::Create(TCoveringType type, double low, double high)
{
    switch (type) {
    case ctTriangular:
        return new TFuzzyTriangCover(low, high);
    case ctQuadratic:
        return new TFuzzyQuadraticCover(low, high);
    case ctSinusoidal:
        return new TFuzzySinusCover(low, high);
    case ctFuzzyNumber:
        return new TFuzzyNumberCover(low, high);
    }
    return nullptr;
}

// The negated range test also returns 0 for NaN; the value rises linearly to 1 at the center and
// falls back, so over [−2, 2], x = −1 gives 0.5.
double TFuzzyTriangCover::getMebDeg(double x) const
{
    if (!(x >= m_low && x <= m_high))
        return 0.0;
    if (x < m_center)
        return (x - m_low) / (m_center - m_low);
    return (m_high - x) / (m_high - m_center);
}

// Four quadratic pieces split at the quarter points l and r give 0 at the ends, 0.5 at l and r and
// 1 at the center; over [−2, 2], l is −1 and x = −1.5 gives 0.125.
double TFuzzyQuadraticCover::getMebDeg(double x) const
{
    if (!(x >= m_low && x <= m_high))
        return 0.0;
    const double l = (m_low + m_center) / 2;
    const double r = (m_high + m_center) / 2;
    if (x < l)
        return sqr((x - m_low) / (l - m_low)) / 2;
    if (x < m_center)
        return 1 - sqr((m_center - x) / (m_center - l)) / 2;
    if (x < r)
        return 1 - sqr((x - m_center) / (r - m_center)) / 2;
    return sqr((m_high - x) / (m_high - r)) / 2;
}

double TFuzzySinusCover::getMebDeg(double x) const
{
    if (!(x >= m_low && x <= m_high))
        return 0.0;
    const double pi = std::acos(-1.0);
    return (std::sin(((x - m_low) * 2 / (m_high - m_low) - 0.5) * pi) + 1) / 2;
}

double TFuzzyNumberCover::a = 0.2;
double TFuzzyNumberCover::b = 0.5;
double TFuzzyNumberCover::c = 0.8;
double TFuzzyNumberCover::K1 = 0.18;
double TFuzzyNumberCover::K2 = 0.18;

// Every TFuzzyNumberCover construction calls this, so the shared constants return to a = 0.2, b =
// 0.5, c = 0.8 and K1 = K2 = 0.18 whatever was assigned to them before.
void TFuzzyNumberCover::initConstants()
{
    a = 0.2;
    c = 1 - a;
    b = (a + c) / 2;
    K1 = (c - b) * (c - a);
    K2 = (b - a) * (c - a);
}

TFuzzyNumberCover::TFuzzyNumberCover(double low, double high) : TFuzzyCover(low, high)
{
    initConstants();
    m_cutA = cut(a);
    m_cutB = cut(b);
    m_cutC = cut(c);
}

TFuzzyNumberCover::Cut TFuzzyNumberCover::cut(double level) const
{
    const double L = m_center - m_low;
    const double R = m_high - m_center;
    return {m_center - L * (1 - level), m_center + R * (1 - level)};
}

// Outside the open level-a cut the result is 0, and inside the closed level-c cut it is 1; in
// between, the side of x picks its half-width: with L = 1, x = center − 0.65 lies outside the
// level-b cut and gives 0.15² / 0.18 = 0.125.
double TFuzzyNumberCover::getMebDeg(double x) const
{
    if (!(x > m_cutA.left && x < m_cutA.right))
        return 0.0;
    if (x >= m_cutC.left && x <= m_cutC.right)
        return 1.0;
    if (x < m_center) {
        const double L = m_center - m_low;
        if (x >= m_cutB.left)
            return 1 - sqr(m_cutC.left - x) / (L * L * K1);
        return sqr(x - m_cutA.left) / (L * L * K2);
    }
    const double R = m_high - m_center;
    if (x <= m_cutB.right)
        return 1 - sqr(x - m_cutC.right) / (R * R * K1);
    return sqr(m_cutA.right - x) / (R * R * K2);
}

TFuzzyCovering::TFuzzyCovering(TCoverInfo* info)
    : m_info(*info), m_partition(info->low, info->high, info->nodes - 1)
{
    const double w = m_partition.partWidth();
    m_cover.reset(TFuzzyCover::Create(static_cast<TCoveringType>(info->type), -w, w));
    // Every membership goes through the cover.
    if (!m_cover)
        throw std::invalid_argument("Unknown cover type.");
}

// Shifts x so that node k sits at 0: low 0, high 10 and 6 nodes give width 2, and node 3 at x = 7
// evaluates the cover at 1, which is 0.5 for the triangular kind.
double TFuzzyCovering::getMembDeg(int k, double x) const
{
    if (k < 0 || k > m_info.nodes - 1)
        return 0.0;
    return m_cover->getMebDeg(x - m_info.low - m_partition.partWidth() * k);
}

double TFuzzyCovering::getNodeValue(int k) const
{
    return m_info.low + (m_info.high - m_info.low) * k / (m_info.nodes - 1);
}

TNDimArray::TNDimArray(int dims, int* extents) : m_extents(extents, extents + dims), m_finished(true)
{
    long long count = 1;
    for (int e : m_extents)
        count *= e;
    if (count >= 1)
        m_data.assign(static_cast<std::size_t>(count), 0.0);
    m_position.assign(m_extents.size(), 0);
}

// Each stride is the product of the earlier extents: with extents (3, 4), the tuple (2, 1) maps to
// 2 + 1·3 = 5.
int TNDimArray::indexOf(int* idx) const
{
    int index = 0;
    int stride = 1;
    for (std::size_t i = 0; i < m_extents.size(); ++i) {
        index += idx[i] * stride;
        stride *= m_extents[i];
    }
    return index;
}

int TNDimArray::flatIndex(int* idx) const
{
    return idx ? indexOf(idx) : indexOf(const_cast<int*>(m_position.data()));
}

double TNDimArray::value(int* idx) const { return m_data[flatIndex(idx)]; }

void TNDimArray::setValue(int* idx, double v) { m_data[flatIndex(idx)] = v; }

void TNDimArray::setZeros() { m_data.assign(m_data.size(), 0.0); }

void TNDimArray::initIterator()
{
    m_position.assign(m_extents.size(), 0);
    // An array without storage has no position to visit.
    m_finished = m_data.empty();
}

void TNDimArray::nextIterator()
{
    for (std::size_t i = 0; i < m_position.size(); ++i) {
        if (++m_position[i] < m_extents[i])
            return;
        m_position[i] = 0;
    }
    m_finished = true;
}

namespace
{
std::vector<int> node_counts(int dims, TCoverInfo* infos)
{
    std::vector<int> n;
    for (int d = 0; d < dims; ++d)
        n.push_back(infos[d].nodes);
    return n;
}
} // namespace

// Each grid has one extent per dimension, that dimension's node count; each node_counts temporary
// lives until its grid's constructor has copied it.
TFTransform::TFTransform(int dims, TCoverInfo* infos)
    : m_dims(dims), m_defaultValue(0.0), m_sums(dims, node_counts(dims, infos).data()),
      m_weights(dims, node_counts(dims, infos).data()), m_values(dims, node_counts(dims, infos).data()),
      m_defined(dims, node_counts(dims, infos).data()), m_first(dims, 0), m_walk(dims, 0)
{
    for (int d = 0; d < dims; ++d)
        m_coverings.emplace_back(new TFuzzyCovering(&infos[d]));
}

void TFTransform::beginComputation()
{
    m_sums.setZeros();
    m_weights.setZeros();
    m_defined.setZeros();
}

void TFTransform::initWalk(double* x)
{
    for (int d = 0; d < m_dims; ++d) {
        m_first[d] = m_coverings[d]->partition().getPart(x[d]);
        m_walk[d] = m_first[d];
    }
}

// Returns true while another cell remains; a dimension steps past its first part only to a node
// below the node count, so a point at the upper end visits only the last node in that dimension.
bool TFTransform::nextWalk()
{
    for (int d = 0; d < m_dims; ++d) {
        ++m_walk[d];
        if (m_walk[d] < m_coverings[d]->info().nodes && m_walk[d] <= m_first[d] + 1)
            return true;
        m_walk[d] = m_first[d];
    }
    return false;
}

double TFTransform::walkWeight(double* x) const
{
    double w = 1.0;
    for (int d = 0; d < m_dims; ++d)
        w *= m_coverings[d]->getMembDeg(m_walk[d], x[d]);
    return w;
}

// cell aliases m_walk, so it follows each step of nextWalk; the do-while adds to the first cell
// before any step.
void TFTransform::computeData(double* point)
{
    const double v = point[m_dims];
    initWalk(point);
    int* cell = m_walk.data();
    do {
        const double w = walkWeight(point);
        m_sums.setValue(cell, m_sums.value(cell) + v * w);
        m_weights.setValue(cell, m_weights.value(cell) + w);
    } while (nextWalk());
}

// A NaN weight passes the nonzero test. Cells with zero weight get value 0 and stay undefined, so
// inverseTransform uses m_defaultValue for them.
void TFTransform::endComputation()
{
    for (m_weights.initIterator(); !m_weights.finished(); m_weights.nextIterator()) {
        int* cell = m_weights.position();
        const double w = m_weights.value(cell);
        if (w != 0) {
            m_values.setValue(cell, m_sums.value(cell) / w);
            m_defined.setValue(cell, 1);
        } else {
            m_values.setValue(cell, 0);
        }
    }
}

double TFTransform::inverseTransform(double* x)
{
    initWalk(x);
    int* cell = m_walk.data();
    double result = 0;
    do {
        const double v = m_defined.value(cell) > 0 ? m_values.value(cell) : m_defaultValue;
        result += walkWeight(x) * v;
    } while (nextWalk());
    return result;
}

double TFTransform::getNodeValueOfCover(int dim, int k) const { return m_coverings[dim]->getNodeValue(k); }

bool TFTransform::saveToFile(const char* path) const
{
    std::ofstream f(path);
    if (!f)
        return false;
    // printf's %g and %.18f, whatever locale the process has.
    f.imbue(std::locale::classic());
    f << "dimensions: " << m_dims << "\n\n";
    for (int d = 0; d < m_dims; ++d) {
        const TFuzzyCovering& c = *m_coverings[d];
        f << "dim " << d << ":\n";
        f << "  low: " << c.info().low << "\n";
        f << "  high: " << c.info().high << "\n";
        f << "  nodes: " << c.info().nodes << "\n";
        f << "  type: " << c.cover().type() << "\n\n";
    }
    TNDimArray marks = m_defined;
    f.precision(18);
    for (marks.initIterator(); !marks.finished(); marks.nextIterator()) {
        int* cell = marks.position();
        if (!(marks.value(cell) > 0))
            continue;
        for (int d = 0; d < m_dims; ++d)
            f << cell[d] << "\t";
        // Each defined cell writes its indices, tab-separated, then its value with 18 decimals;
        // the low and high above were written at the stream's default precision of 6.
        f << std::fixed << m_values.value(cell) << std::defaultfloat << "\n";
    }
    f << "\n";
    return static_cast<bool>(f);
}
