-- The e-invoice and administration sockets: which entities take part, under which user of
-- the e-invoice service, and the outside-API row of that service.
ALTER TABLE RadneOrganizacije
    ADD COLUMN IF NOT EXISTS parametarKorisnik_eRacun citext,
    ADD COLUMN IF NOT EXISTS parametarAPI_eRacunID uuid,
    ADD COLUMN IF NOT EXISTS AdminSocketAktivan kwbit;
