#pragma once

// The columns of a record card's table of masses, as the form numbers them from 1.
enum CardColumn {
    DateColumn,              // the month or the date of the row
    ProducedInInstallation,  // mass produced in running an installation
    ProducedOutside,         // mass produced outside an installation
    MunicipalCollected,      // mass of municipal waste collected
    TakenFromLandfill,       // mass taken out of a landfill
    AcceptedMass,            // mass accepted by the holder
    AcceptedCardNumber,      // the transfer card of waste accepted
    ManagedMass,             // mass managed in the holder's own scope
    ManagementProcess,       // the R or D process
    ManagementKind,          // "Rec", "Wtn", "Ppu"
    TransferredMass,         // mass transferred to another holder
    TransferredCardNumber,   // the transfer card of waste transferred
    PreparedBy,              // the person who keeps the card
    CardColumnCount
};
