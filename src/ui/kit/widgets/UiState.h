/*
 * Pairs a state name with one change to a target, such as a colour, a texture or a text.
 * StateChanger compares the name and calls Apply(), which pushes the values set in QML into the
 * target. Nothing records what the target showed before, so a look is not undone when another is
 * chosen: whatever one state changes, the other states must set as well. The targets are REQUIRED,
 * so QML refuses an entry that leaves one out.
 */
#pragma once

#include "app/localization/Loca.h"
#include "host/graphics/Image.h"
#include "host/graphics/RawImage.h"
#include "host/text/TextGraphic.h"

namespace Quorvane::Veltaro {

/// One change that belongs to a named state of a StateChanger. Its target lies in the same template.
class UiState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is only a base.")
    Q_PROPERTY(QString state MEMBER _state)

public:
    const QString& StateName() const { return _state; }
    virtual void Apply() = 0;

private:
    QString _state;
};

class ActionUiState : public UiState {
    Q_OBJECT
    QML_ELEMENT

public:
    // Touches no target itself; the template reacts to the signal, which lets a state run QML of
    // its own.
    void Apply() override { Q_EMIT action(); }

Q_SIGNALS:
    void action();
};

class ActivenessUiState : public UiState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::SceneObject* object MEMBER _object REQUIRED)
    Q_PROPERTY(bool isActive MEMBER _isActive)

public:
    void Apply() override { _object->SetActive(_isActive); }

private:
    SceneObject* _object = nullptr;
    // An entry that leaves isActive out switches its object off.
    bool _isActive = false;
};

class ImageColorUiState : public UiState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::Image* image MEMBER _image REQUIRED)
    Q_PROPERTY(QColor color MEMBER _color)

public:
    void Apply() override { _image->SetColor(_color); }

private:
    Image* _image = nullptr;
    QColor _color;
};

class RawImageUiState : public UiState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::RawImage* image MEMBER _image REQUIRED)
    Q_PROPERTY(QString texture MEMBER _texture)

public:
    void Apply() override { _image->LoadTexture(_texture); }

private:
    RawImage* _image = nullptr;
    QString _texture;
};

class SpriteUiState : public UiState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::Image* image MEMBER _image REQUIRED)
    Q_PROPERTY(QString sprite MEMBER _sprite)

public:
    void Apply() override { _image->LoadSprite(_sprite); }

private:
    Image* _image = nullptr;
    QString _sprite;
};

class TextColorUiState : public UiState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::TextGraphic* text MEMBER _text REQUIRED)
    Q_PROPERTY(QColor color MEMBER _color)

public:
    void Apply() override { _text->SetColor(_color); }

private:
    TextGraphic* _text = nullptr;
    QColor _color;
};

class TextUiState : public UiState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::TextGraphic* label MEMBER _label REQUIRED)
    Q_PROPERTY(QString text MEMBER _text)
    Q_PROPERTY(bool isLocalizationId MEMBER _isLocalizationId)

public:
    // The key is looked up at each Apply() and handed over as plain text, so a later change of
    // language shows only once the state is applied again.
    void Apply() override { _label->SetText(_isLocalizationId ? Loca::Get(_text).ToString() : _text); }

private:
    TextGraphic* _label = nullptr;
    QString _text;
    bool _isLocalizationId = false;
};

}
