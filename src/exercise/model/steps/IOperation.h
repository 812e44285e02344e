#pragma once

namespace Quorvane::Veltaro {

/// Something to do right before a step is shown.
class IOperation {
public:
    virtual ~IOperation() = default;
    virtual void Perform() = 0;
};

/// Empties the information panel, so that an explanation starts on a blank page.
class ClearInfoHistoryOperation : public IOperation {
public:
    void Perform() override;
};

}
