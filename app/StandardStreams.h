// Standard input, output and error closed when the program starts (`>&-`).
#pragma once

namespace tikora {

// Puts a descriptor that can be neither read nor written in each of the
// three standard places left closed: writing there still fails as it would
// have (EBADF), and no file the program opens later takes the place, where a
// message meant for the terminal would land in it. Call first.
void KeepStandardStreamsInPlace();

} // namespace tikora
