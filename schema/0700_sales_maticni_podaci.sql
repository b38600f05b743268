-- Sales master data: banks, the entity's bank accounts and its legal-form and VAT periods.

CREATE TABLE IF NOT EXISTS Banke (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    Naziv citext,
    VBDI citext,
    Swift citext,
    InsertTime timestamp,
    InsertUser citext,
    UpdateTime timestamp,
    UpdateUser citext
);

ALTER TABLE Racuni
    ADD COLUMN IF NOT EXISTS BankaID uuid REFERENCES Banke (ID),
    ADD COLUMN IF NOT EXISTS Swift citext,
    ADD COLUMN IF NOT EXISTS IspisiNaDokumentima kwbit,
    ADD COLUMN IF NOT EXISTS NeIspisujRacunPlatiteljaNaNalozimaZaPlacanje kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

ALTER TABLE RadneOrganizacijePravnostIPDV
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
