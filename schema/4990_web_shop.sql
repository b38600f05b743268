-- The web-shop settings of a business entity (one row each): the shop's kind, the API's codes
-- and addresses for end and business customers, the automatic runs and their intervals, the FTP
-- server of the catalogue file (its password scrambled) and the two bookkeeping values. Only
-- administration keeps the row; the last-send moment is written by every clerk's goods upload.
ALTER TABLE WebAPI
    ADD COLUMN IF NOT EXISTS Naziv citext,
    ADD COLUMN IF NOT EXISTS WebApiURLImportFile citext,
    ADD COLUMN IF NOT EXISTS WebApiURLExportRoba citext,
    ADD COLUMN IF NOT EXISTS WebApiURLExportVarijacije citext,
    ADD COLUMN IF NOT EXISTS WebApiURLExportNarudzbe citext,
    ADD COLUMN IF NOT EXISTS WebApiURLImportB2B citext,
    ADD COLUMN IF NOT EXISTS WebApiURLImportFileB2B citext,
    ADD COLUMN IF NOT EXISTS WebApiURLExportRobaB2B citext,
    ADD COLUMN IF NOT EXISTS WebApiURLExportVarijacijeB2B citext,
    ADD COLUMN IF NOT EXISTS WebApiURLExportNarudzbeB2B citext,
    ADD COLUMN IF NOT EXISTS WebApiZadnjiBrojNarudzbe integer,
    ADD COLUMN IF NOT EXISTS WebApiImportMaksimalnoStavki integer,
    ADD COLUMN IF NOT EXISTS ftpUpload_URL citext,
    ADD COLUMN IF NOT EXISTS ftpUpload_User citext,
    ADD COLUMN IF NOT EXISTS ftpUpload_Pass citext,
    ADD COLUMN IF NOT EXISTS ftpUpload_Port integer,
    ADD COLUMN IF NOT EXISTS ftpUpload_Passive kwbit,
    ADD COLUMN IF NOT EXISTS ftpUpload_Autologin kwbit,
    ADD COLUMN IF NOT EXISTS webApiVrstaMarker kwbit,
    ADD COLUMN IF NOT EXISTS webApiVrstaNivago kwbit,
    ADD COLUMN IF NOT EXISTS webApiVrstaDravik kwbit,
    ADD COLUMN IF NOT EXISTS InsertTime timestamp,
    ADD COLUMN IF NOT EXISTS InsertUser citext,
    ADD COLUMN IF NOT EXISTS UpdateTime timestamp,
    ADD COLUMN IF NOT EXISTS UpdateUser citext,
    ADD COLUMN IF NOT EXISTS InsertServer citext,
    ADD COLUMN IF NOT EXISTS UpdateServer citext;

-- One shop per entity.
CREATE UNIQUE INDEX IF NOT EXISTS WebAPI_RadnaOrganizacija ON WebAPI (RadnaOrganizacijaID);

INSERT INTO ModuliTablice (Tablica, Modul, VazniPodaci) VALUES ('WebAPI', '', true) ON CONFLICT DO NOTHING;
INSERT INTO ModuliTabliceStupci (Tablica, Stupac) VALUES ('WebAPI', 'WebApiZadnjiPostNaWeb')
ON CONFLICT DO NOTHING;

-- The FTP password is a stored credential: withheld from users without that right.
INSERT INTO TajniStupci (Tablica, Stupac) VALUES ('webapi', 'ftpupload_pass') ON CONFLICT DO NOTHING;
