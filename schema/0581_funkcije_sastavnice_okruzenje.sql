-- Bills of materials of production, the links of production records to their issue notes,
-- and the web-shop transfer settings the start-up reads. Other modules own these tables; each
-- is created here only when missing and every column is added only when missing.

CREATE TABLE IF NOT EXISTS ProizvodnjaSastavniceZaglavlja (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ProizvodnjaSastavniceZaglavlja
    ADD COLUMN IF NOT EXISTS RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    ADD COLUMN IF NOT EXISTS PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    ADD COLUMN IF NOT EXISTS ProizvodID uuid REFERENCES FakturiranjeRoba (ID),
    ADD COLUMN IF NOT EXISTS OdDatuma timestamp,
    ADD COLUMN IF NOT EXISTS BaznaKolicina numeric(19,4);
CREATE INDEX IF NOT EXISTS ProizvodnjaSastavniceZaglavlja_Proizvod
    ON ProizvodnjaSastavniceZaglavlja (ProizvodID, PoslovnaJedinicaID, OdDatuma);

CREATE TABLE IF NOT EXISTS ProizvodnjaSastavniceStavke (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ProizvodnjaSastavniceStavke
    ADD COLUMN IF NOT EXISTS ZaglavljeID uuid REFERENCES ProizvodnjaSastavniceZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS RobaID uuid REFERENCES FakturiranjeRoba (ID),
    ADD COLUMN IF NOT EXISTS Kolicina numeric(19,4);
CREATE INDEX IF NOT EXISTS ProizvodnjaSastavniceStavke_Zaglavlje ON ProizvodnjaSastavniceStavke (ZaglavljeID);
CREATE INDEX IF NOT EXISTS ProizvodnjaSastavniceStavke_Roba ON ProizvodnjaSastavniceStavke (RobaID);

CREATE TABLE IF NOT EXISTS ProizvodnjaZapisniciIzdatniceVeze (ID uuid PRIMARY KEY DEFAULT gen_random_uuid());
ALTER TABLE ProizvodnjaZapisniciIzdatniceVeze
    ADD COLUMN IF NOT EXISTS ZapisnikID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE,
    ADD COLUMN IF NOT EXISTS IzdatnicaID uuid REFERENCES FakturiranjeZaglavlja (ID) ON DELETE CASCADE;

-- The latest purchase of a component.
CREATE INDEX IF NOT EXISTS FakturiranjeStavke_Roba ON FakturiranjeStavke (RobaID);

-- Web-shop transfer settings of an entity as the two transfer timers read them.
ALTER TABLE WebAPI
    ADD COLUMN IF NOT EXISTS WebApiAccessCode citext,
    ADD COLUMN IF NOT EXISTS WebApiUserCode citext,
    ADD COLUMN IF NOT EXISTS WebApiURLImport citext,
    ADD COLUMN IF NOT EXISTS WebApiAutoImportRobe kwbit,
    ADD COLUMN IF NOT EXISTS WebApiAutoExportNarudzbe kwbit;
