-- Working hours of business premises: every confirmation or registration of a unit's hours
-- (one row each, with its exception dates), and the unit's columns of its fiscal premises
-- data that the working-hours screens and the internal act read. Times of day are `time`.

ALTER TABLE FakturiranjePoslovneJedinice
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS FisAdresaUlica citext,
    ADD COLUMN IF NOT EXISTS FisAdresaKucniBroj citext,
    ADD COLUMN IF NOT EXISTS FisAdresaDodatakKucnomBroju citext,
    ADD COLUMN IF NOT EXISTS FisAdresaBrojPoste citext,
    ADD COLUMN IF NOT EXISTS FisAdresaNaselje citext,
    ADD COLUMN IF NOT EXISTS FisAdresaOpcina citext,
    ADD COLUMN IF NOT EXISTS FisOstaliTipPoslovnogProstora citext,
    ADD COLUMN IF NOT EXISTS FisRadnoVrijeme varchar(1000),
    ADD COLUMN IF NOT EXISTS FisDatumPocetkaRada timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumPocetkaPrimjene timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemePrijaveNovogRadnogVremena timestamp,
    ADD COLUMN IF NOT EXISTS FisDatumVrijemeSlanja timestamp,
    ADD COLUMN IF NOT EXISTS FisOznakaZatvaranja citext,
    ADD COLUMN IF NOT EXISTS FisOznakaSlijednosti citext,
    ADD COLUMN IF NOT EXISTS FisSpecificnaNamjena citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaZahtjevXML citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaOdgovorXML citext,
    ADD COLUMN IF NOT EXISTS FisPutanjaCertifikat citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatFile citext,
    ADD COLUMN IF NOT EXISTS FisCertifikatPass citext,
    ADD COLUMN IF NOT EXISTS FisNoviEncodeDecodePass kwbit,
    ADD COLUMN IF NOT EXISTS StatusNijeAktivna kwbit,
    ADD COLUMN IF NOT EXISTS RobnoRadiExportRacuna kwbit,
    ADD COLUMN IF NOT EXISTS RobnoPutanjaZaExportRacuna citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS InsertUser citext DEFAULT session_user,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp DEFAULT now(),
    ADD COLUMN IF NOT EXISTS UpdateUser citext DEFAULT session_user;

ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS ProdajaDefaultPoslovnaJedinicaID uuid,
    ADD COLUMN IF NOT EXISTS DatumPrimjeneFiskalizacije timestamp;

CREATE TABLE IF NOT EXISTS FakturiranjePrijaveRadnogVremena (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    RadnaOrganizacijaID uuid REFERENCES RadneOrganizacije (ID),
    PoslovnaJedinicaID uuid REFERENCES FakturiranjePoslovneJedinice (ID),
    FisRadnoVrijeme varchar(1000),
    FisDatumPocetkaPrimjene timestamp,
    FisDatumKrajaPrimjene timestamp,
    DatumVrijemeSlanja timestamp,
    DatumVrijemePrijaveNaPoreznu timestamp,
    RedovnoOdDatuma timestamp,
    RedovnoNapomena citext,
    RedovnoPoDogovoru kwbit,
    OIBOperatera citext,
    RedovnoJednokratno kwbit,
    RedovnoDvokratno kwbit,
    RedovnoParniNeparni kwbit,
    Iznimke kwbit,
    RedovnoJKPonedjeljakOd time,
    RedovnoJKPonedjeljakDo time,
    RedovnoJKUtorakOd time,
    RedovnoJKUtorakDo time,
    RedovnoJKSrijedaOd time,
    RedovnoJKSrijedaDo time,
    RedovnoJKCetvrtakOd time,
    RedovnoJKCetvrtakDo time,
    RedovnoJKPetakOd time,
    RedovnoJKPetakDo time,
    RedovnoJKSubotaOd time,
    RedovnoJKSubotaDo time,
    RedovnoJKNedjeljaOd time,
    RedovnoJKNedjeljaDo time,
    RedovnoJKPraznikOd time,
    RedovnoJKPraznikDo time,
    RedovnoDKPonedjeljak1Od time,
    RedovnoDKPonedjeljak1Do time,
    RedovnoDKPonedjeljak2Od time,
    RedovnoDKPonedjeljak2Do time,
    RedovnoDKUtorak1Od time,
    RedovnoDKUtorak1Do time,
    RedovnoDKUtorak2Od time,
    RedovnoDKUtorak2Do time,
    RedovnoDKSrijeda1Od time,
    RedovnoDKSrijeda1Do time,
    RedovnoDKSrijeda2Od time,
    RedovnoDKSrijeda2Do time,
    RedovnoDKCetvrtak1Od time,
    RedovnoDKCetvrtak1Do time,
    RedovnoDKCetvrtak2Od time,
    RedovnoDKCetvrtak2Do time,
    RedovnoDKPetak1Od time,
    RedovnoDKPetak1Do time,
    RedovnoDKPetak2Od time,
    RedovnoDKPetak2Do time,
    RedovnoDKSubota1Od time,
    RedovnoDKSubota1Do time,
    RedovnoDKSubota2Od time,
    RedovnoDKSubota2Do time,
    RedovnoDKNedjelja1Od time,
    RedovnoDKNedjelja1Do time,
    RedovnoDKNedjelja2Od time,
    RedovnoDKNedjelja2Do time,
    RedovnoDKPraznik1Od time,
    RedovnoDKPraznik1Do time,
    RedovnoDKPraznik2Od time,
    RedovnoDKPraznik2Do time,
    RedovnoParniPonedjeljakOd time,
    RedovnoParniPonedjeljakDo time,
    RedovnoNeparniPonedjeljakOd time,
    RedovnoNeparniPonedjeljakDo time,
    RedovnoParniUtorakOd time,
    RedovnoParniUtorakDo time,
    RedovnoNeparniUtorakOd time,
    RedovnoNeparniUtorakDo time,
    RedovnoParniSrijedaOd time,
    RedovnoParniSrijedaDo time,
    RedovnoNeparniSrijedaOd time,
    RedovnoNeparniSrijedaDo time,
    RedovnoParniCetvrtakOd time,
    RedovnoParniCetvrtakDo time,
    RedovnoNeparniCetvrtakOd time,
    RedovnoNeparniCetvrtakDo time,
    RedovnoParniPetakOd time,
    RedovnoParniPetakDo time,
    RedovnoNeparniPetakOd time,
    RedovnoNeparniPetakDo time,
    RedovnoParniSubotaOd time,
    RedovnoParniSubotaDo time,
    RedovnoNeparniSubotaOd time,
    RedovnoNeparniSubotaDo time,
    RedovnoParniNedjeljaOd time,
    RedovnoParniNedjeljaDo time,
    RedovnoNeparniNedjeljaOd time,
    RedovnoNeparniNedjeljaDo time,
    RedovnoParniPraznikOd time,
    RedovnoParniPraznikDo time,
    RedovnoNeparniPraznikOd time,
    RedovnoNeparniPraznikDo time,
    InsertTime timestamp DEFAULT now(),
    InsertUser citext DEFAULT session_user,
    UpdateTime timestamp DEFAULT now(),
    UpdateUser citext DEFAULT session_user
);
CREATE INDEX IF NOT EXISTS FakturiranjePrijaveRadnogVremena_PJ
    ON FakturiranjePrijaveRadnogVremena (PoslovnaJedinicaID, UpdateTime);

CREATE TABLE IF NOT EXISTS FakturiranjePrijaveRadnogVremenaIznimke (
    ID uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    FakturiranjePrijaveRadnogVremenaID uuid NOT NULL
        REFERENCES FakturiranjePrijaveRadnogVremena (ID) ON DELETE CASCADE,
    IznimkeDatum timestamp,
    IznimkeJKOd time,
    IznimkeJKDo time,
    IznimkeDK1Od time,
    IznimkeDK1Do time,
    IznimkeDK2Od time,
    IznimkeDK2Do time
);
CREATE INDEX IF NOT EXISTS FakturiranjePrijaveRadnogVremenaIznimke_Prijava
    ON FakturiranjePrijaveRadnogVremenaIznimke (FakturiranjePrijaveRadnogVremenaID);

-- The time and user of a row's last change, as the registrations report shows them.
CREATE OR REPLACE FUNCTION fiskal_azuriraj_promjenu() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    NEW.UpdateTime := now();
    NEW.UpdateUser := session_user;
    RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS trgLogUpdateFakturiranjePrijaveRadnogVremena ON FakturiranjePrijaveRadnogVremena;
CREATE TRIGGER trgLogUpdateFakturiranjePrijaveRadnogVremena BEFORE UPDATE ON FakturiranjePrijaveRadnogVremena
    FOR EACH ROW EXECUTE FUNCTION fiskal_azuriraj_promjenu();
