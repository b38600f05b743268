-- The columns of another module's table that a module's "Izmjena" changes as well: the business
-- units are the sales clerks' (4850), but their tourist tax, the default accommodation service,
-- the automatic check-out, the kind of service sent to eVisitor and the unit's codes and service
-- at Rentl are the reception's own data, which the receptionist keeps in "Poslovne jedinice" of
-- his menu. He changes only these columns of a unit; a new unit and every other column stay the
-- sales clerks' (UrediPravaModula grants them column by column).
CREATE TABLE IF NOT EXISTS ModuliTabliceStupciModula (
    Tablica citext NOT NULL,
    Stupac citext NOT NULL,
    Modul citext NOT NULL,
    PRIMARY KEY (Tablica, Stupac, Modul)
);

INSERT INTO ModuliTabliceStupciModula (Tablica, Stupac, Modul) VALUES
    ('FakturiranjePoslovneJedinice', 'IznosBoravisnePristojbe', 'Recepcija'),
    ('FakturiranjePoslovneJedinice', 'RezervacijeUslugaID', 'Recepcija'),
    ('FakturiranjePoslovneJedinice', 'AutomatskaOdjavaTurista', 'Recepcija'),
    ('FakturiranjePoslovneJedinice', 'NazivEVisitorUsluge', 'Recepcija'),
    ('FakturiranjePoslovneJedinice', 'WebOznaka', 'Recepcija'),
    ('FakturiranjePoslovneJedinice', 'RentlioVrstaUslugeID', 'Recepcija')
ON CONFLICT DO NOTHING;

-- Read by every program user, written by the owner's scripts only.
INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('ModuliTabliceStupciModula', '', false)
ON CONFLICT DO NOTHING;
