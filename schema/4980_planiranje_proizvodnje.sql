-- Production planning: the delivery periods, work periods and work places carry their audit
-- columns and the production module's rights; the generators find what an earlier run made by
-- the source links of the generated headers; the work periods ship the three shifts whose codes
-- the work orders read ("1.", "2.", "3.").

ALTER TABLE ProizvodnjaPeriodiDostave
    ADD COLUMN IF NOT EXISTS Oznaka citext,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE ProizvodnjaPeriodiRada
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;
ALTER TABLE ProizvodnjaRadnaMjesta
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext;

-- A charge document of own products names the sales document it charges.
ALTER TABLE FakturiranjeZaglavlja ADD COLUMN IF NOT EXISTS ProizvodnjaDokumentZaduzenjaID uuid;

CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_DostavnicaNarudzbenica
    ON FakturiranjeZaglavlja (DostavnicaOtpremnicaNarudzbenicaID) WHERE DostavnicaOtpremnicaNarudzbenicaID IS NOT NULL;
CREATE INDEX IF NOT EXISTS FakturiranjeZaglavlja_ProizvodnjaDokumentZaduzenja
    ON FakturiranjeZaglavlja (ProizvodnjaDokumentZaduzenjaID) WHERE ProizvodnjaDokumentZaduzenjaID IS NOT NULL;

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES
    ('ProizvodnjaPeriodiDostave', 'Proizvodnja', false),
    ('ProizvodnjaPeriodiRada', 'Proizvodnja', false),
    ('ProizvodnjaRadnaMjesta', 'Proizvodnja', false)
ON CONFLICT DO NOTHING;

INSERT INTO ProizvodnjaPeriodiRada (Oznaka, Naziv, KontrolnoVrijemeOd, KontrolnoVrijemeDo)
SELECT v.Oznaka, v.Naziv, CAST(v.Pocetak AS timestamp), CAST(v.Kraj AS timestamp)
FROM (VALUES ('1.', '1. smjena', '1899-12-30 06:00', '1899-12-30 14:00'),
             ('2.', '2. smjena', '1899-12-30 14:00', '1899-12-30 22:00'),
             ('3.', '3. smjena', '1899-12-30 22:00', '1899-12-30 23:59')) v (Oznaka, Naziv, Pocetak, Kraj)
WHERE NOT EXISTS (SELECT 1 FROM ProizvodnjaPeriodiRada);
