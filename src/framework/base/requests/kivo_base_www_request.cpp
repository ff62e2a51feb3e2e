#include "framework/base/requests/kivo_base_www_request.h"

#include "engine/io/http.h"
#include "framework/base/requests/kivo_base_www_request_internal.h"

namespace Kivo::Base {

KivoBaseWWWRequest::KivoBaseWWWRequest(std::string url, bool startAtOnce)
    : internalRequest(std::make_shared<KivoBaseWWWRequestInternal>(std::move(url))) {
  internalRequest->OnRequestDone.Subscribe(this, &KivoBaseWWWRequest::RiseOnRequestDone);
  if (startAtOnce) StartRequest();
}

KivoBaseWWWRequest::~KivoBaseWWWRequest() { internalRequest->Abandon(); }

void KivoBaseWWWRequest::StartRequest() { internalRequest->StartRequest(); }
void KivoBaseWWWRequest::StopRequest() { internalRequest->StopRequest(); }

KivoBaseWWWRequestState KivoBaseWWWRequest::RequestState() const { return internalRequest->State(); }
const std::string& KivoBaseWWWRequest::RequestUrl() const { return internalRequest->Url(); }
const HttpRequest* KivoBaseWWWRequest::RequestWWW() const { return internalRequest->WWW(); }

bool KivoBaseWWWRequest::HasError() const { return !RequestWWW() || !RequestWWW()->Error().empty(); }

}  // namespace Kivo::Base
