-- The stock-taking runs: one row per business unit and stock-taking date whose counts were made
-- into a surplus and a shortage document. A second run of the same stock-taking is refused while
-- either document still exists; deleting both documents frees the stock-taking for a new run.
CREATE TABLE IF NOT EXISTS InventuraObrade (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid NOT NULL,
    PoslovnaJedinicaID uuid NOT NULL,
    DatumInventure date NOT NULL,
    VisakZaglavljeID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE SET NULL,
    ManjakZaglavljeID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE SET NULL,
    InsertTime timestamp NOT NULL DEFAULT now(),
    InsertUser varchar(128) NOT NULL DEFAULT current_user
);
CREATE UNIQUE INDEX IF NOT EXISTS InventuraObrade_Jedinica_Datum
    ON InventuraObrade (PoslovnaJedinicaID, DatumInventure);
CREATE INDEX IF NOT EXISTS InventuraObrade_Visak ON InventuraObrade (VisakZaglavljeID);
CREATE INDEX IF NOT EXISTS InventuraObrade_Manjak ON InventuraObrade (ManjakZaglavljeID);
