-- The initial vector of the KEKS Pay request signature: eight bytes written as 16 hexadecimal
-- characters, given with the service contract. It is kept scrambled like the API password on
-- the same row and withheld from users without the right to the stored credentials.
ALTER TABLE PostavkeAPI ADD COLUMN IF NOT EXISTS VektorPotpisa citext;
INSERT INTO TajniStupci (Tablica, Stupac) VALUES ('postavkeapi', 'vektorpotpisa') ON CONFLICT DO NOTHING;
