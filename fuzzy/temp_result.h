#pragma once
// The temporary mark of the engine's results. A producer marks its heap
// result temporary just before returning it; a consumer deletes each
// temporary operand after reading it; a caller that keeps a result clears the
// mark and owns it. A temporary is thus consumed by the first operation it is
// passed to, and must never be passed twice, nor as both operands of one call.

#include <memory>

class CTempBase
{
  public:
    CTempBase() = default;
    CTempBase(const CTempBase&) : m_temp(0) {} // a copy is never temporary
    CTempBase& operator=(const CTempBase&) { return *this; }
    virtual ~CTempBase() = default;

    virtual void setTemp() { m_temp = 1; }
    virtual void clrTemp() { m_temp = 0; }
    virtual int isTemp() const { return m_temp; }
    virtual void clear() = 0;

    int m_temp = 0;
};

// A producer's last step: marks its fresh result temporary and hands it over
// at the raw-pointer interface.
template <class T> T* hand_over_temporary(std::unique_ptr<T> result)
{
    result->setTemp();
    return result.release();
}
