#pragma once

#include "model/MQueryOptions.h"

// The options panel of a read-only question set. Such a set has no options
// to change: the panel is only the notice that its questions cannot be
// made again here. The document never opens it, since editing the options
// of a read-only set is refused before any panel is shown.
class MReadOnlyGeneratorDlg : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorDlg() override;
};
