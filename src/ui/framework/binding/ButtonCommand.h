#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/input/PointerHandler.h"
#include "ui/framework/binding/Command.h"

namespace Tavrin {

class Record;

// Runs a command when its object is tapped. With a `lockType` it only says that the feature is not open yet.
class ButtonCommand : public engine::Component, public kit::PointerHandler {
public:
    bool IsOpen() const;
    // Tells which chapter, on which difficulty, opens the feature.
    std::string GetLockString() const;

    void OnClick() override;
    void Describe(engine::Fields& fields) override;

    std::string lockType;
    int lockLevel = 0;  // Difficulty times 10000, plus the level's id.
    Command::Type CommandType = Command::Type::LogonGame;
    std::vector<std::string> CommandParams;
};

// Runs a command whose parameters are fields of the record of its list row.
class WidgetCommand : public engine::Component, public kit::PointerHandler {
public:
    void setValue(std::shared_ptr<Record> record) { record_ = std::move(record); }

    void OnClick() override;
    void Describe(engine::Fields& fields) override;

    Command::Type CommandType = Command::Type::LogonGame;
    std::vector<std::string> FieldsName;

private:
    std::shared_ptr<Record> record_;
};

}  // namespace Tavrin
