// Large-scale evaluators: the multi-port memory shared by RegisterFile and Ram, and the
// read-only memory (requests with 17 quick, 23 lazy).
#ifndef QUORIL_VLSIRT_H
#define QUORIL_VLSIRT_H

// Integer parameters of a multi-port memory, in their order.
enum MultiPortParameter {
    numberOfWordsParameter,         // words of storage
    bitWordWidthParameter,          // B, bits per word
    portAddressSizeParameter,       // P, address bits per port
    numberOfReadPortsParameter,     // R
    numberOfWritePortsParameter,    // W
    storeWordsPerSimWordParameter,  // (B - 1) / 16 + 1 storage words per memory word
    numberOf32BitWordsParameter,    // words * storeWordsPerSimWord
    zeroIsZEROParameter,            // 1: address 0 always reads ZERO (RegisterFile)
    numberOfMultiPortParameters
};

// Pins: control r*P .. r*P+P-1 read address r; from base = R*P + w*(P+2): write address w,
// then its clock C and enable E; data w*B .. w*B+B-1 write data w; outputs r*B .. read r.
// State 0 before the first evaluation of a run (sets the storage to the -L image, or
// to all UNINITIALIZED, and clears the write-port states), 1 afterwards. Write ports first, each on its clock's rise while E is ONE; then
// every read port queues its word 10 units ahead, straight into the event queue.
void multiPortRam(int cind);

// Output k = bit k of the word at the address (bytes most significant first); an
// indeterminate address gives XXX everywhere.
void rom(int cind);

#endif
