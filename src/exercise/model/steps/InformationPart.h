/*
 * Puts text and image blocks behind one interface, so that a page can keep both in one list and
 * read each through its type and content.
 */
#pragma once

#include "exercise/model/images/DynamicImageInfo.h"
#include "host/core/Enum.h"

namespace Quorvane::Veltaro {

VELTARO_ENUM(InfoType, Header, SecondaryHeader, Text, Image, RawHeader)

/// One block of an information page.
class IInformationPart {
public:
    virtual ~IInformationPart() = default;
    virtual InfoType Type() const = 0;
    /// Rich text, or the address of an image.
    virtual QString Content() const = 0;
};

using InformationParts = std::vector<std::shared_ptr<IInformationPart>>;

// The type is taken unchecked and can be changed later. InfoType::Image is not refused, but a
// TextPart has no ImageInfo to go with it.
class TextPart : public IInformationPart {
public:
    TextPart(QString text, InfoType type)
        : _text(std::move(text))
        , _type(type)
    {
    }

    InfoType Type() const override { return _type; }
    void SetType(InfoType type) { _type = type; }
    QString Content() const override { return _text; }
    const QString& Text() const { return _text; }
    void SetText(QString text) { _text = std::move(text); }

private:
    QString _text;
    InfoType _type;
};

// Creates its image info from the address at once. Content reads the address back from there, so
// the two cannot differ.
class ImagePart : public IInformationPart {
public:
    explicit ImagePart(QString url)
        : _imageInfo(DynamicImageInfo::Create(std::move(url)))
    {
    }

    InfoType Type() const override { return InfoType::Image; }
    QString Content() const override { return _imageInfo->Url(); }
    const ImageInfoPtr& ImageInfo() const { return _imageInfo; }

private:
    ImageInfoPtr _imageInfo;
};

}
